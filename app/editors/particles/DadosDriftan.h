// The writes of the particle editor that touch more than one row: the land
// boundary rows of a model, the change of its mesh, the absorption of the
// listed land nodes, a barrier's points, a region's elements and the copies
// of a source or a region. Each is one transaction on the project
// connection, rolled back on any failure, every value bound.
#pragma once

#include <QString>

#include <utility>
#include <vector>

class TADOConnectionZV;

// Land-boundary rows (absorption 0) for every boundary node of `malid` that
// is not an open-water node; the number of rows made.
int CriaFronteiraTerra(TADOConnectionZV& conn, int mtlid, int malid);

// The stored model takes mesh `malidNovo`: MALID, a cleared MDHID and the
// land-boundary rows of the new mesh replace the old ones together.
void TrocaMalhaDriftan(TADOConnectionZV& conn, int mtlid, int malidNovo);

// The absorption coefficient of the model's land nodes `nos`.
void AtualizaAbsorcao(TADOConnectionZV& conn, int mtlid, const std::vector<int>& nos, double coef);

// The points of a barrier replaced by `pontos` (PTBORDEM 1, 2, ...).
void GravaPontosBarreira(TADOConnectionZV& conn, int barid, const std::vector<std::pair<double, double>>& pontos);

// How elements shared with other regions of the model are kept.
enum class OpcaoComuns {
    MantemEmTodas = 0, // kept in every region
    ExcluiDestaRegiao, // left out of this region, kept in the others
    ExcluiDasDemais,   // kept in this region, removed from the others
};

// The elements of a region on the model's mesh replaced by `selecionados`;
// `comuns` are those that belong to other regions of the same model.
void GravaElementosRegiao(TADOConnectionZV& conn, int mtlid, int regid, int malid, const std::vector<int>& selecionados,
                          const std::vector<int>& comuns, OpcaoComuns opcao);

// The elements of the model's regions other than `regid`, in element order.
std::vector<int> ElementosOutrasRegioes(TADOConnectionZV& conn, int mtlid, int regid);

// A copy of a source with its decay curve; the new key.
int CopiaFonte(TADOConnectionZV& conn, int fonid);
// A copy of a region with its decay curve and its elements (kind 0) or its
// particle positions (any other kind); the new key.
int CopiaRegiao(TADOConnectionZV& conn, int regid, int tipoDistribuicao);

// A new clock-based key of `tabela`, above its largest `chave`.
int NovaChave(TADOConnectionZV& conn, const char* tabela, const char* chave);
