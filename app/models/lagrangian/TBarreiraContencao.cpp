/*
 * Loads the containment booms of a model into parallel arrays, one entry per boom, and pairs each
 * with an object that knows its position in time. One index i means the same boom in all of them.
 */
#include "TBarreiraContencao.h"

#include "TADOQueryZv.h"
#include "TMalha.h"
#include "TdmKqz.h"

TBarreiraContencao::TBarreiraContencao(int mtlid, const TMalha& malha)
{
    TADOQueryZv q(&ProjectConnection(),
                  QStringLiteral("SELECT CTTID,CTTVOLUMESATURACAO,CTTTEMPOPARADA,CTTESPMEIASATURACAO, CTTVAZAOMAXIMA "
                                 "FROM CONTENCAODRIFTAN  WHERE MTLID = %1 ")
                      .arg(mtlid));
    q.Open();
    fNumBarreiras = q.RecordCount();
    fVolume.assign(fNumBarreiras, 0.0);
    fTempoParada.assign(fNumBarreiras, 0.0);
    fVazaoMaxima.assign(fNumBarreiras, 0.0);
    fEspMeiaSaturacao.assign(fNumBarreiras, 0.0);
    fid.assign(fNumBarreiras, 0);
    for (int i = 0; !q.Eof(); q.Next(), ++i) {
        fid[i] = q.Fields(0).AsInteger();
        fVolume[i] = q.Fields(1).AsFloat();
        // Hours become seconds: 2 is kept as 7200.
        fTempoParada[i] = q.Fields(2).AsFloat() * 3600;
        // Millimetres become metres: 5 is kept as 0.005.
        fEspMeiaSaturacao[i] = q.Fields(3).AsFloat() * 0.001;
        fVazaoMaxima[i] = q.Fields(4).AsFloat();
    }
    q.Close();
    for (int i = 0; i < fNumBarreiras; ++i)
        fPosicao.push_back(std::make_unique<TPosicaoBarreira>(fid[i], malha.Georeferencia()));
}

TBarreiraContencao::~TBarreiraContencao() = default;

void TBarreiraContencao::RecuperaPosicao(double tempo, std::vector<double>& PosBarreiras)
{
    // Three booms need 30 entries, and the last one fills 20 to 29. The caller's vector is resized
    // here, so its old size does not matter.
    PosBarreiras.resize(static_cast<std::size_t>(fNumBarreiras) * 10);
    for (int i = 0; i < fNumBarreiras; ++i)
        fPosicao[i]->Recupera(tempo, PosBarreiras.data() + static_cast<std::size_t>(10) * i);
}
