// The transaction every text import of the editors runs in: all the rows or
// none, and one way of saying why none.
#include "EditorFixture.h"

#include "ConstrutorForm.h"
#include "DatabaseError.h"
#include "EnglishTexts.h"
#include "ImportTransaction.h"
#include "TADOQueryZv.h"

namespace {

class TransacaoImportacao : public editortest::ProjetoComMalha {
protected:
    TImportacaoUi ui()
    {
        TImportacaoUi u;
        u.showError = [this](const QString& m) { erros << m; };
        u.addLog = [this](const QString& m) { registro << m; };
        u.hourGlass = [this](bool ligado) { ampulheta = ligado; };
        return u;
    }
    // Rows of meshes 5 and 6 as an import writes them, line by line.
    void insereMalhas(int& linha)
    {
        for (int id : {5, 6}) {
            ++linha;
            TADOQueryZv q(&ProjectConnection(), QStringLiteral("INSERT INTO MALHA (MALID, MALNOME) VALUES (:ID, 'm')"));
            q.SetParam(QStringLiteral("ID"), id);
            q.ExecSQL();
        }
        ++linha;
    }
    int malhas()
    {
        TADOQueryZv q(&ProjectConnection(), QStringLiteral("SELECT COUNT(*) FROM MALHA WHERE MALID IN (5, 6)"));
        q.Open();
        return q.Fields(0).AsInteger();
    }
    QStringList erros, registro;
    bool ampulheta = true;
};

TEST_F(TransacaoImportacao, ALineThatFailsTakesTheWholeFileBackAndNamesItsLine)
{
    int linha = 0;
    const bool ok = ImportaEmTransacao(ui(), linha, [&] {
        insereMalhas(linha);
        throw corvane::ComponentError(QStringLiteral("campo 2 não é número"));
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(malhas(), 0);
    EXPECT_EQ(erros, QStringList{"Arquivo com formato incorreto. Erro encontrado na linha 3."});
    EXPECT_EQ(registro, QStringList{"campo 2 não é número"});
    EXPECT_FALSE(ampulheta);
    EXPECT_EQ(TextoFormatoIncorreto(12), "Arquivo com formato incorreto. Erro encontrado na linha 12.");
}

TEST_F(TransacaoImportacao, AFailureThatSaysItselfWhatIsWrongIsShownInItsOwnWords)
{
    int linha = 0;
    EXPECT_FALSE(ImportaEmTransacao(ui(), linha, [&] {
        insereMalhas(linha);
        throw EImportacaoRecusada(QStringLiteral("O nó 7 não existe"));
    }));
    EXPECT_EQ(malhas(), 0);
    EXPECT_EQ(erros, QStringList{"O nó 7 não existe"});
}

TEST_F(TransacaoImportacao, AnImportTheUserStopsKeepsNothingAndSaysNothing)
{
    int linha = 0;
    EXPECT_FALSE(ImportaEmTransacao(ui(), linha, [&] {
        insereMalhas(linha);
        throw corvane::EAbort();
    }));
    EXPECT_EQ(malhas(), 0);
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_TRUE(registro.isEmpty());
}

TEST_F(TransacaoImportacao, AWholeFileIsCommittedAndTheConnectionIsFreeAfterwards)
{
    int linha = 0;
    EXPECT_TRUE(ImportaEmTransacao(ui(), linha, [&] { insereMalhas(linha); }));
    EXPECT_EQ(malhas(), 2);
    EXPECT_TRUE(erros.isEmpty());
    // Nothing is left open: a second import runs and fails on its own.
    EXPECT_FALSE(ImportaEmTransacao(ui(), linha, [&] { insereMalhas(linha); }));
    EXPECT_EQ(malhas(), 2);
    EXPECT_EQ(erros.size(), 1);
    // Without a window layer a failure only rolls back.
    EXPECT_FALSE(ImportaEmTransacao({}, linha, [] { throw std::runtime_error("x"); }));
}

// A copy or an import that names no line gives its own text for a failure,
// chosen from the failure; a refusal that says what is wrong keeps its words.
TEST_F(TransacaoImportacao, TheCallersTextNamesAFailureThatHasNoLine)
{
    int linha = 0;
    const auto texto = [](const std::exception& e) {
        return QStringLiteral("Não foi possível fazer a importação (%1).").arg(QString::fromUtf8(e.what()));
    };
    EXPECT_FALSE(ImportaEmTransacao(ProjectConnection(), ui(), texto, [&] {
        insereMalhas(linha);
        throw std::runtime_error("sem nós");
    }));
    EXPECT_FALSE(ImportaEmTransacao(ProjectConnection(), ui(), texto,
                                    [&] { throw EImportacaoRecusada(QStringLiteral("O nó 7 não existe")); }));
    EXPECT_EQ(malhas(), 0);
    EXPECT_EQ(erros, (QStringList{"Não foi possível fazer a importação (sem nós).", "O nó 7 não existe"}));
    EXPECT_FALSE(ampulheta);
    EXPECT_TRUE(ImportaEmTransacao(ProjectConnection(), ui(), texto, [&] { insereMalhas(linha); }));
    EXPECT_EQ(malhas(), 2);
}

// A failing last line (a truncated end) keeps the lines before it and is told
// all the same; a failure before the first line (the removal of the old rows)
// goes back whole to the caller, unshown.
TEST_F(TransacaoImportacao, ALastLineKeepsWhatCameBeforeAndAFailureBeforeTheFirstIsRaised)
{
    int linha = 0;
    const TRegrasImportacao regras{[&linha](const std::exception&) { return TextoFormatoIncorreto(linha); },
                                   [&linha] { return linha == 0; }, [&linha] { return linha == 3; }};
    // Line 3 of 3 fails: meshes 5 and 6 of lines 1 and 2 stay.
    EXPECT_TRUE(ImportaEmTransacao(ProjectConnection(), ui(), regras, [&] {
        insereMalhas(linha);
        throw corvane::ComponentError(QStringLiteral("linha truncada"));
    }));
    EXPECT_EQ(malhas(), 2);
    EXPECT_EQ(erros, QStringList{"Arquivo com formato incorreto. Erro encontrado na linha 3."});
    // A failure on an earlier line keeps nothing.
    erros.clear();
    ExecutaSql(ProjectConnection(), QStringLiteral("DELETE FROM MALHA WHERE MALID IN (5, 6)"));
    EXPECT_FALSE(ImportaEmTransacao(ProjectConnection(), ui(), regras, [&] {
        linha = 0;
        insereMalhas(linha);
        linha = 2;
        throw corvane::ComponentError(QStringLiteral("campo 2"));
    }));
    EXPECT_EQ(malhas(), 0);
    EXPECT_EQ(erros, QStringList{"Arquivo com formato incorreto. Erro encontrado na linha 2."});
    // Before the first line: rolled back and raised, nothing shown.
    erros.clear();
    EXPECT_THROW(ImportaEmTransacao(ProjectConnection(), ui(), regras,
                                    [&] {
                                        linha = 0;
                                        TADOQueryZv q(&ProjectConnection(), QStringLiteral("INSERT INTO MALHA (MALID, "
                                                                                           "MALNOME) VALUES (5, 'm')"));
                                        q.ExecSQL();
                                        throw corvane::ComponentError(QStringLiteral("remoção"));
                                    }),
                 corvane::ComponentError);
    EXPECT_EQ(malhas(), 0);
    EXPECT_TRUE(erros.isEmpty());
}

// The format message is one pair of sentences, the file's and the line's,
// in Portuguese and in the English of the text module.
TEST(TextoFormatoIncorreto, IsTheFilesSentenceThenTheLines)
{
    const QString virgula = QString::fromUtf8("a vírgula");
    EXPECT_EQ(TextoFormatoIncorreto(), "Arquivo com formato incorreto.");
    EXPECT_EQ(TextoFormatoIncorreto(7), "Arquivo com formato incorreto. Erro encontrado na linha 7.");
    EXPECT_EQ(TextoFormatoIncorreto(7, virgula), QString::fromUtf8("Arquivo com formato incorreto. Erro encontrado na "
                                                                   "linha 7: a vírgula"));
    EnglishTexts english;
    EXPECT_EQ(TextoFormatoIncorreto(), "File with incorrect format.");
    EXPECT_EQ(TextoFormatoIncorreto(7), "File with incorrect format. Error found on line 7.");
    EXPECT_EQ(TextoFormatoIncorreto(7, "a comma"), "File with incorrect format. Error found on line 7: a comma");
}

} // namespace
