// Two instances of the program importing measured levels into one project
// base at once: each a process that opens the base as the program does (its
// mark beside the base, its bounded wait for the write lock) and imports
// 3,000 measurements a time in a loop; then the base is checked.
#pragma once

#include <QString>
#include <QStringList>

namespace tidetest {

// The measurements of one import.
inline constexpr int kMedicoesPorImportacao = 3000;

// One writer's figures, as it prints them on its last line.
struct FigurasEscritor {
    int importacoes = 0;          // whole imports
    int ocupada = 0;              // refused with the busy-base message
    int formato = 0;              // refused with the file-format message
    int outras = 0;               // refused with any other text
    bool avisadaNoInicio = false; // told at start that another instance holds the base
    double esperaMaximaS = 0;     // the longest import, waits included
    QString outraMensagem;        // the first other text
};

// The writer process: opens `base`, imports for `segundos` into the shared
// analysis (the levels carry the writer and the import number), then prints
// its figures. `esperaMs` > 0 shortens the wait for the write lock. Returns
// the process's exit code.
int executaEscritor(const QString& base, int escritor, double segundos, int esperaMs);
// The writer program's main: "--escritor <base> <writer> <seconds> <wait ms>".
int programaEscritor(int argc, char** argv);

// The whole run: a base copied from the template in `pasta`, the two writers
// started from `programa` (the second once the first holds the base), and
// the checks of the base afterwards.
struct ResultadoDoisEscritores {
    FigurasEscritor escritores[2];
    QString integridade;   // PRAGMA integrity_check
    long long linhas = 0;  // measurements stored
    QStringList problemas; // every check that failed, in words
    double segundos = 0;   // the whole run
};
ResultadoDoisEscritores executaDoisEscritores(const QString& programa, const QString& pasta, double segundos,
                                              int esperaMs);

// The figures as lines for the bench's output.
QStringList descreve(const ResultadoDoisEscritores& r);

} // namespace tidetest
