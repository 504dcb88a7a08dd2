// The mark an instance of the program leaves beside the project base it has
// open, so that a second instance started on the same base is told so, and
// nothing replaces the file (compaction) while another instance uses it.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

// The mark's file name is the base's followed by this suffix.
extern const QString kSufixoMarcaBase; // ".emuso"

// Who holds a base's mark: the process and the computer.
struct OutraInstancia {
    qint64 processo = 0;
    QString computador;
};

// "A base de dados %s já está aberta em outra instância do Corvane (processo
// %d em %s). ...": what a second instance is told when it opens the base.
QString textoBaseEmUso(const QString& base, const OutraInstancia& outra);

class MarcaBaseEmUso {
public:
    MarcaBaseEmUso();
    ~MarcaBaseEmUso();
    MarcaBaseEmUso(const MarcaBaseEmUso&) = delete;
    MarcaBaseEmUso& operator=(const MarcaBaseEmUso&) = delete;

    // Leaves this instance's earlier mark and marks `base`. Returns the
    // other instance when a live one already holds the base's mark (the base
    // is then shared, unmarked by us); nullopt otherwise, also when the
    // base's folder takes no file (a read-only medium: nothing to mark) or
    // this process holds the mark already.
    std::optional<OutraInstancia> marca(const QString& base);
    void libera();
    bool marcada() const;

    // The live instance other than this process whose mark `base` carries.
    static std::optional<OutraInstancia> outraInstancia(const QString& base);

private:
    std::unique_ptr<QLockFile> trava_;
};
