// The data module of the transport editor: the child datasets of the model
// row (the row itself is the window's record, `tblTransp2DH`), the module's
// flags, and the rules of the model row: its new values, its checks before a
// post, what its first post creates, the move of its results folder, what a
// delete removes, the verified state given up on an edit, and the retry of a
// failed post. One instance per window, living with it.
#pragma once

#include "CascadeDelete.h"
#include "SqlDataset.h"
#include "TADOQueryZv.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TJanelaModelo;
class TframeIsolinha;
class QWidget;

class TdmMQA {
public:
    explicit TdmMQA(TJanelaModelo& janela);
    ~TdmMQA();
    TdmMQA(const TdmMQA&) = delete;
    TdmMQA& operator=(const TdmMQA&) = delete;

    // ---- the module's fields
    TJanelaModelo& frm;
    int tipoModelo = 0;
    int mt2id = 0;
    // Re-entrance guard of the handlers that write fields.
    bool notNow = false;
    // One-shot permission of the guarded child lists.
    bool permiteInserir = false;
    int malhaid = 0;
    // The hydrodynamic model given by the hydrodynamic editor (0 from the
    // menu); negative once the first post of its model offered the stations.
    int modeloHidroId = 0;
    QString DiretorioAntes;
    bool ReleuDB = false;

    // What the module asks of the window: the mesh of a new model (0 when
    // the dialog was cancelled), the 1042 to the hydrodynamic editor after a
    // step change, and the controls its checks focus.
    std::function<int()> escolheMalha;
    std::function<void()> avisaHidro;
    // Whether the window was opened from the hydrodynamic editor.
    std::function<bool()> abertoDoHidro;
    QWidget* txtsubDiretorio = nullptr;
    // The isoline frame of the window's map dialog: its grid spans the
    // current mesh.
    TframeIsolinha* fraIsolinhas = nullptr;

    // ---- the model row (the window's record)
    corvane::SqlDataset& tblTransp2DH();
    // The filter of the model list of this opening.
    QString FiltroModelos(int estudo) const;
    // Opens the child datasets (the model row is open).
    void AbreArquivos(int tipo);
    void FechaArquivos();

    // OnNewRecord: the values of a new row (its key comes with it).
    void tblTransp2DHNewRecord();
    // AfterInsert: the mesh and hydrodynamic model of the new row; false
    // when the mesh dialog was cancelled (the caller cancels the insert).
    bool tblTransp2DHAfterInsert();
    // `primeira`: the post stored a row that was being inserted.
    void tblTransp2DHAfterPost(bool primeira);
    // The row entered an edit or an insert.
    void srcTransp2DHStateChange();
    // A post of the model row, retried once after a database error whose
    // message the user saw (`ReleuDB`); a second error reaches the caller.
    void PostaModelo();
    // The current row changed.
    void tblTransp2DHAfterScroll();
    // A column of the model row changed in the edit buffer: the step tells
    // the hydrodynamic editor, the calculation types of salinity and
    // temperature reshape the substance tabs (`abasMudaram`).
    void srcTransp2DHDataChange(const QString& campo);
    std::function<void()> abasMudaram;
    // The node extremes of the model's mesh read again when the row stands
    // on another mesh (not while it is being inserted), and the isoline
    // frame's grid set to them.
    void AtualizaLimites();

    // ---- the child datasets
    TADOQueryZv tblParamFonteTransp;
    // The contours of the model's mesh and "_Todos" (CONID 0, every contour):
    // the boundary lists show the rows of the current one.
    TADOQueryZv sqlContorno;
    TADOQueryZv sqlCondFronteiraTerra;
    TADOQueryZv sqlConcVariavelTempo;
    TADOQueryZv sqlCondFronteiraAberta;
    TADOQueryZv sqlFAbertaVariavelTempo;
    TADOQueryZv sqlCondicaoInicial;
    TADOQueryZv sqlEstacao;
    TADOQueryZv sqlFonte;
    TADOQueryZv sqlValorConcFonte;
    TADOQueryZv sqlNosRecirc;
    TADOQueryZv sqlNosRecircVar;
    TADOQueryZv sqlRegiao;
    TADOQueryZv sqlNosdaRegiao;
    TADOQueryZv sqlEstratos;
    TADOQueryZv sqlInfiltracao;
    TADOQueryZv sqlT90Variavel;
    TADOQueryZv sqlGrupoAbsorcao;
    TADOQueryZv sqlNosGrupoAbs;
    TADOQueryZv sqlAbsorcaoVariavel;
    TADOQueryZv sqlRadTempUmd;
    TADOQueryZv sqlEstacaoInfiltEsp;
    TADOQueryZv sqlInfiltVarTempoNoEsp;
    // The infiltration's stations at points with the current one's series,
    // and its homogeneous series.
    TADOQueryZv sqlEstacaoInfiltracao;
    TADOQueryZv sqlEstacaoInfiltVarTempo;
    TADOQueryZv sqlInfiltVarTempo;
    TADOQueryZv sqlAcoplamento1D;
    TADOQueryZv sqlTipoConc;
    // MAXX, MAXY, MAXZ, MINX, MINY, MINZ of the nodes of mesh :MALID.
    TADOQueryZv sqlLimites;
    // The hydrodynamic runs of the model's mesh :MALID by title (only the
    // given one when the window was opened from the hydrodynamic editor).
    TADOQueryZv sqlKelvra;

    // ---- the hydrodynamic run of the model row (TdmMQAKelvra.cpp)
    // Reads the run list again when it is closed or on another mesh.
    void AbreKelvra();
    // Column `coluna` of the row's run in the list (null without one).
    QVariant Kelvra(const char* coluna) const;
    // Whether `mdhid` names a run of the list.
    bool KelvraNaLista(int mdhid) const;
    // The refusal of run key `mdhid` when it names no run of the list (empty
    // when it does, or for no run).
    QString RecusaKelvra(const QVariant& mdhid) const;
    // A stored row on run MDHID: its coupling rows, one per 1D hydrodynamic
    // model of the run, and the lists that show them read again.
    void AcoplaModelos1D();

    // The access of `controles` follows the rows of `lista` from now on:
    // denied while it is closed or has no row, full otherwise (the buttons
    // that act on a list's current row).
    void SegueLista(corvane::SqlDataset& lista, std::initializer_list<QWidget*> controles);

    // The contour current in the contour list (0: "_Todos"); positions the
    // list on contour `conid` (false when the mesh has no such contour).
    int ContornoAtual() const;
    bool LocalizaContorno(int conid);

    // The shared before-insert handler of the guarded lists: an insert goes
    // on only right after an insert button gave the permission.
    void BeforeInsert(corvane::SqlDataset& ds);

private:
    void ligaRegras();
    void ligaDefaults();
    void ligaChecagens();
    void ligaErros();
    // The step times of the series follow the intervals being typed (see
    // TemposSeriesTransporte.h).
    void ligaTemposSeries();
    void releSeries(const std::vector<TADOQueryZv*>& series);
    void criaLinhasFilhas();
    void atualizaAcoplamentos1D();
    void abre(TADOQueryZv& ds);
    TADOConnectionZV& conexao() const;
    std::vector<TADOQueryZv*> abertos_;
    // The module's links on the window's model row, removed with the module.
    std::vector<int> linksModelo_;
    // The contour chosen in the list, kept when the list is read again.
    int contornoEscolhido_ = 0;
};
