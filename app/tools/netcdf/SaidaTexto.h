// Text output of the data tools: UTF-8 with LF line ends.
#pragma once

#include <QFile>
#include <QString>

namespace corvane::netcdf {

// Creates (overwrites) the file with the text; raises "Não foi possível
// criar o arquivo %s." when it cannot be written.
void escreveTexto(const QString& path, const QString& text);

// A text file written piece by piece, so an output of millions of lines is
// never held whole in memory. Raises the same text as escreveTexto.
class ArquivoTexto {
public:
    explicit ArquivoTexto(const QString& path);
    void escreve(const QString& text);
    // Flushes and closes; raises when the disk refused part of the text.
    void fecha();

private:
    QFile f_;
    QString path_;
};

} // namespace corvane::netcdf
