// The 3D sheet of the transport editor's results page, shown for a
// water-quality model coupled to a 3D hydrodynamic run: its own list of the
// result times with its listing unit, the level or depth the 3D files are
// cut at, the table of one time at that cut and the occurrence table of its
// own clause filter.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QTableView;
class TAcoesResultadosTransporte;
class TBitBtnZv;
class TGradeClausulas;
class TJanelaModelo;
class TResultDataSource;
struct TTemposResultado;

class TResultados3DTransporte : public QObject {
public:
    // Builds the sheet into `folha`; the tables are shown through `acoes`.
    TResultados3DTransporte(TJanelaModelo& janela, QWidget* folha, TAcoesResultadosTransporte& acoes);

    // The times of the 2DH list, the levels and depths of the coupled
    // hydrodynamic model; the buttons usable with more than one time.
    void ListaTempos(const TTemposResultado& tempos);
    void aplicaTipo(int tipo);

    // Exactly the column of the checked listing radio is visible.
    void rgrResult3DClick();
    // The table of the focused time at the chosen level or depth.
    void btnVeResultadosEspacial3DClick();
    // "% Ocorrência" of the clauses of vieFiltro3d over the selected times.
    void btnVeResultadoProbabilidade3DClick();
    // The same table over the selected range when it holds two times or
    // more, else over every listed time.
    void btnVeMapaProbabilidade3DClick();
    // The map dialog for a map (1) or an animation (2) of the 3D files at
    // the chosen cut over the times of this sheet's list.
    void Mapa3D(int tag);
    // The chosen cut: the level's key or null, the depth (m) or null.
    // The graph options: each box editable only while its radio is checked.
    void FiltraGraficoClick();
    // The node numbers of the mesh into the node box (the node-list thread's).
    void PreencheNos(const QStringList& nos);
    // The station times into the time box (the station-list thread's).
    void PreencheTemposEstacao(const QStringList& tempos);
    QVariant nivel() const;
    QVariant profundidade() const;

    QTableView* vieResult3D = nullptr;
    TResultDataSource* fonteTempos3D = nullptr;
    QRadioButton *rgrSegResult3D = nullptr, *rgrHorasResult3D = nullptr, *rgrDiasResult3D = nullptr,
                 *rgrDataHoraResult3D = nullptr;
    QRadioButton *rgrNivelZ = nullptr, *rgrProfundidade = nullptr;
    QComboBox *cmbNivelZMapa3D = nullptr, *cmbProfundidadeMapa3D = nullptr;
    TBitBtnZv* btnVeResultadosEspacial3D = nullptr;
    TGradeClausulas* vieFiltro3d = nullptr;
    TBitBtnZv* btnVeResultadoProbabilidade3D = nullptr;
    TBitBtnZv *btnVeMapaProbabilidade3D = nullptr, *btnVeResultadosSurfer3D = nullptr, *btnAnima3d = nullptr;
    QComboBox* cmbNoNodal3d = nullptr;
    TBitBtnZv *btnVeNoNodal3d = nullptr, *btnVeGraficoSerieNodal3d = nullptr;
    QRadioButton *rgrNivelZGrafico = nullptr, *rgrProfundidadeGrafico = nullptr, *rgrTempo = nullptr;
    QComboBox *cmbNivelZGrafico = nullptr, *cmbTempo = nullptr;
    QLineEdit* txtProfundidade = nullptr;

private:
    QGroupBox* montaSeries(QWidget* folha);
    void listaCortes();
    int numPontosVertical() const;
    TJanelaModelo& janela_;
    TAcoesResultadosTransporte& acoes_;
};
