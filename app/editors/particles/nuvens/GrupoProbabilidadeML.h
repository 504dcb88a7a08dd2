// The group "Modelo Probabilistico" of the results page: the question, its
// limits, the statistics grid (limits, spacings and line counts kept in
// step), the statistics file, and the time-window dialog of the questions
// over result times.
#pragma once

#include "ProbabilidadeML.h"

#include <QDialog>
#include <QGroupBox>

class QComboBox;
class QLineEdit;
class QSpinBox;
class TBitBtnZv;
class TEditNum;
class TEditNumKqz;

// "Modelo Probabilístico Temporal": the first and last result time and the
// cyclic choice of the times considered and skipped.
class TDialogoProbTemporalML : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoProbTemporalML(QWidget* pai);
    // OK: refuses equal times ("Os tempos inicial e final não podem ser iguais.").
    bool btnAceitaClick();
    QComboBox *cmbTempoInicial = nullptr, *cmbTempoFinal = nullptr;
    QSpinBox *spnConsiderados = nullptr, *spnPulados = nullptr;
    TBitBtnZv *btnAceita = nullptr, *btnCancela = nullptr;
};

class TGrupoProbabilidadeML : public QGroupBox {
    Q_OBJECT
public:
    explicit TGrupoProbabilidadeML(QWidget* pai);

    TPerguntaProbabilidade pergunta() const;
    // The grid of the edits: nx and ny are the line counts less one.
    TGradeProbabilidade grade() const;
    // The grid from a box and line counts (the mesh's when it is chosen).
    void defineGrade(double xMin, double xMax, double yMin, double yMax, int linhasX, int linhasY);
    // Enabling by question.
    void cmbPerguntaChange();
    // Leaving an edit of the grid (the shared grid rule over the four
    // limits): after a spacing edit the line counts follow the spacings,
    // then in every case the spacings follow the counts.
    void redimensionaGradeMP(bool espacamento);

    QComboBox* cmbPergunta = nullptr;
    TEditNum *txtConcLimite = nullptr, *txtTempoVida = nullptr;
    QGroupBox* grpGradeEstatistica = nullptr;
    TEditNumKqz *txtMinDirXMP = nullptr, *txtMinDirYMP = nullptr, *txtMaxDirXMP = nullptr, *txtMaxDirYMP = nullptr,
                *txtEspDirXMP = nullptr, *txtEspDirYMP = nullptr, *txtSubDirXMP = nullptr, *txtSubDirYMP = nullptr;
    QLineEdit* txtArqGradeEstatistica = nullptr;
    TBitBtnZv *btnProcuraArqGradeEstatistica = nullptr, *btnCalculaProbabilidade = nullptr, *btnVisualizaProb = nullptr;

private:
    bool ocupado_ = false; // the grid edits being written
};

namespace textos_probabilidade {
inline constexpr const char* kTemposIguais = "Os tempos inicial e final não podem ser iguais.";
inline constexpr const char* kSemConcPorFonte =
    "Para responder esta pergunta, o modelo deveria ter sido rodado com "
    "a opção de calculo de concentração por fonte ativada.";
inline constexpr const char* kPoucosEventos =
    "Há poucos eventos (Num. fontes<10) para calcular %_N. (Dica: %_T). Confirma a opção %_N?";
inline constexpr const char* kSobrescreve = "O arquivo %s já existe. Deseja sobrescreve-lo?";
inline constexpr const char* kSemResultados = "Não existem resultados para o modelo selecionado %d.";
inline constexpr const char* kAjustada = "Os limites da grade foram ajustados para XMin=%g, XMax=%g, YMin=%g, YMax=%g";
inline constexpr const char* kSemArquivo = "Especifique o nome de um arquivo com a distribuição de probabilidades.";
inline constexpr const char* kNaoEncontrado = "O arquivo %s não foi encontrado";
} // namespace textos_probabilidade
