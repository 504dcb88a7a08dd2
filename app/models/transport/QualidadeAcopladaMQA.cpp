#include "QualidadeAcopladaMQA.h"

#include "AcoplamentoHidro.h"
#include "THidro.h"

QualidadeAcopladaMQA::QualidadeAcopladaMQA(QObject* janela, THidro& kelvra, int32_t mt2id, bool iraExecutar,
                                           bool fazVerificacao, double tempoInicial, double tempoFinal, double dtc)
    : fHidro(kelvra), fViva(QStringLiteral("MODELOTRANSPORTE2DH"), mt2id)
{
    fFalho = ConstroiAcoplado(fMQA, janela, QStringLiteral("MQA"), [&] {
        // The model receives the address of the member fHidro, so it depends on this object
        // staying in place for as long as it lives.
        return std::make_unique<TModQual>(janela, &fHidro, mt2id, iraExecutar, fazVerificacao, 0, 0, tempoInicial,
                                          tempoFinal, dtc);
    });
}

QualidadeAcopladaMQA::~QualidadeAcopladaMQA() = default;

TModelo& QualidadeAcopladaMQA::modelo()
{
    // Relies on the constructor having set one of the two pointers; fFalho is dereferenced without
    // a test.
    return fMQA ? static_cast<TModelo&>(*fMQA) : *fFalho;
}

double QualidadeAcopladaMQA::IntResultEspacial() const
{
    return fMQA ? fMQA->intResultEspacial() : 0;
}

void QualidadeAcopladaMQA::Verifica(bool iraExecutar)
{
    if (fMQA)
        fMQA->Verifica(iraExecutar);
}

void QualidadeAcopladaMQA::ConfiguraExecucao(bool continua, double tolConv, double tolPerm, int32_t solver,
                                             int32_t ntermos, int32_t modoInt)
{
    if (fMQA)
        fMQA->ConfiguraExecucao(continua, tolConv, tolPerm, solver, ntermos, modoInt);
}

void QualidadeAcopladaMQA::AbsorveDados(const THidroVista& hidro, const std::vector<double>& H)
{
    if (fMQA)
        fMQA->cv->AbsorveDados(hidro, H, fMQA->fconsAdvMeioPoroso == 1, fMQA->fBaroclinico == 1);
}

void QualidadeAcopladaMQA::AdotaAngulosHidro()
{
    if (fMQA)
        fMQA->AdotaAngulosHidro();
}

void QualidadeAcopladaMQA::Inicializa()
{
    if (fMQA)
        fMQA->Inicializa();
}

void QualidadeAcopladaMQA::ExecutaUmPassoTempo(const std::vector<double>& H)
{
    if (fMQA)
        fMQA->ExecutaUmPassoTempo(&H);
}

void QualidadeAcopladaMQA::Finaliza()
{
    if (fMQA)
        fMQA->Finaliza();
}

void QualidadeAcopladaMQA::AlteraTempoInicialeFinal(double tempoInicial, double tempoFinal)
{
    if (fMQA)
        fMQA->AlteraTempoInicialeFinal(tempoInicial, tempoFinal);
}

const std::vector<double>& QualidadeAcopladaMQA::C1() const
{
    // Static, so that the reference returned without a model stays valid after the call.
    static const std::vector<double> nenhum;
    return fMQA ? fMQA->C1 : nenhum;
}

int32_t QualidadeAcopladaMQA::fBaroclinico() const
{
    return fMQA ? fMQA->fBaroclinico : 0;
}

const std::vector<double>& QualidadeAcopladaMQA::fRHO3D() const
{
    static const std::vector<double> nenhum;
    return fMQA ? fMQA->fRHO3D : nenhum;
}
