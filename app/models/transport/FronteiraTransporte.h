// What the two boundaries of a transport model share: the stored columns of
// each substance, the message suffixes and node lists, and the boundary
// question whose refusal shows the nodes in the editor.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class TModTransporte;

// Boundary mode of a substance.
enum TTipoFronteiraMQA : uint8_t { EstavelMQA = 0, VariavelMQA = 1, AcoplamentoMQA = 2 };

// Columns of substance ordinal `subst` (0-11): open-boundary value, land
// kind, land value. Organic carbon reads the BOD columns.
QString ColunaValorAberta(int subst);
QString ColunaTipoTerra(int subst);
QString ColunaValorTerra(int subst);

// Whether node series of `numMaxInf` values at interval `delta` cover a run
// of `tempoTotal` s (a window needs three samples); when they do not, `no`
// is the first of `nos` whose count `contagem` falls short.
bool SeriesSuficientes(int32_t numMaxInf, double delta, double tempoTotal, const std::vector<int32_t>& nos,
                       const std::vector<int32_t>& contagem, int32_t& no);

// Node numbers joined with ", ".
QString JuntaNos(const std::vector<int32_t>& nos);
// " de " and the substance name for a water-quality model, else empty.
QString SufixoS1(const TModTransporte& mt, int subst);
// " para a substância <name>" when the boundary serves several substances.
QString SufixoS2(int numSubst, int subst);

// A question (code >= 1000) about `nos`; a refusal sends the nodes to the
// window (kind 1 land, 2 open) and then stops as a refused check does.
void PerguntaComLista(TModTransporte& mt, bool condicao, int codCtrl, int codigo, const QString& texto,
                      const std::vector<int32_t>& nos, int tipoLista);
