// The section file of a 1D mesh (each section line with its name, bank
// coordinates and number of profile lines, then those lines) and the profile
// file of one section: written and read without any window, each import in
// one transaction.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// An import stopped: the physical line (1-based) being read, and the text of
// the failure. `formato`: a line that is not what the file format says (the
// window names the line); otherwise `texto` is the message itself.
struct TErroImportacao1D : std::runtime_error {
    TErroImportacao1D(int linha, const QString& texto, bool formato)
        : std::runtime_error(texto.toStdString()), linha(linha), texto(texto), formato(formato)
    {
    }
    int linha;
    QString texto;
    bool formato;
};

// The lines of the section file of mesh m1did: sections by key, their points
// by order number, numbers with a decimal point.
QStringList LinhasSecoes1D(int m1did);

// Reads the section file into mesh m1did (after deleting its connections and
// sections when `removeExistentes`): new sections with new keys and their
// points numbered 1..n; types and distances stay empty. Blank and "#" lines
// are skipped where a section line is expected, never among the profile
// lines. On any failure nothing is changed and TErroImportacao1D is raised.
void ImportaSecoes1D(int m1did, const QStringList& linhas, bool removeExistentes);

// Reads the profile file (distance, h, roughness per line; blank and "#"
// lines skipped) into section se1id, numbered 1, 2, ... after deleting its
// points when `removeExistentes`. Kept points that use those numbers make
// the import fail; nothing is changed then.
void ImportaPerfil1D(int se1id, const QStringList& linhas, bool removeExistentes);

// The name of a section line, and whether it holds an apostrophe of its own
// (the quotes around a name are not part of it).
QString NomeDaLinhaSecao(const QString& linha, bool& comApostrofo);
