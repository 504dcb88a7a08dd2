// A record that is not a model's in the model window's frame: a table
// without a run state, folder or mesh key (the 1D meshes) shows no state and
// no run button, marks no interrupted run and keeps its pages editable.
#include "DatabaseError.h"
#include "EditorFixture.h"
#include "TFormModelo.h"

#include "PlainButtons.h"

#include <QLineEdit>

namespace {

const TRegistroModelo kSemEstado = {"MALHA1D",       "M1DID", nullptr, "M1DTITULO", nullptr, nullptr,
                                    "M1DOBSERVACAO", nullptr, nullptr, nullptr,     nullptr};

class JanelaSemEstado : public TFormModelo {
public:
    JanelaSemEstado() : TFormModelo(QStringLiteral("Sem estado"), kSemEstado)
    {
        static const std::vector<AbaModelo> abas = {{"tabDados", "Dados", "", 0}, {"tabNotas", "Notas", "", 1}};
        montaJanela(abas, "tabNotas", "navSemEstado", {"tabEdita"});
        completaLayout();
        criaPaginas({});
    }
    void InvalidaVerificacao() override {}
    [[noreturn]] void Recusa(QWidget*, const QString& texto) override { throw corvane::ComponentError(texto); }

protected:
    QString textoErroFechar() const override { return {}; }
};

class SemEstado : public editortest::ProjetoComMalha {
protected:
    void preenche() override
    {
        exec(QStringLiteral("INSERT INTO MALHA1D (M1DID, M1DTITULO, ESTID) VALUES (5, 'Rio', 1), (6, 'Lago', 2)"));
    }
};

TEST_F(SemEstado, TheFrameShowsTheStudysRecordsWithoutRunStateOrRunButton)
{
    JanelaSemEstado w;
    w.show();
    EXPECT_EQ(w.tblModelo().RecordCount(), 1) << "only the active study's rows";
    EXPECT_EQ(w.IdModelo(), 5);
    EXPECT_EQ(w.IdMalha(), 0);
    EXPECT_TRUE(w.Editavel());
    EXPECT_FALSE(w.txtEstadoExecucao->isVisibleTo(&w));
    EXPECT_FALSE(w.btnExecuta->isVisibleTo(&w));
    EXPECT_TRUE(w.btnVerificar->isVisibleTo(&w));
    w.tblModelo().Edit();
    w.tblModelo().FieldByName(QStringLiteral("M1DTITULO")).setValue(QStringLiteral("Rio Novo"));
    w.tblModelo().Post();
    EXPECT_TRUE(w.Editavel());
    w.close();
}

} // namespace
