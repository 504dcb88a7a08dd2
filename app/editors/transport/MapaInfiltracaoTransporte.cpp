#include "MapaInfiltracaoTransporte.h"

#include "TFluxosNos.h"
#include "TMalha.h"

TCalculaFluxo InfiltracaoDoModeloTransporte(int mt2id, int malid, TTipoSubstancia subst, double tempoInicial)
{
    return [mt2id, malid, subst, tempoInicial](int, int, double tempo) {
        TMalha malha;
        int cache = 0;
        CarregaMalha(malid, cache, malha);
        const TNosMalha nos = NosDaMalha(malha);
        // The model's own reading: the rates as stored, each input from the
        // run's start.
        TInfiltracaoMQA infiltracao(nos, mt2id, subst, tempoInicial, 1.0);
        infiltracao.Recupera(nos, tempo, tempo - tempoInicial);
        return TValoresFluxo{infiltracao.geral().Valor(), infiltracao.especifico().Valor()};
    };
}
