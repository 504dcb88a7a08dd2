// System routines: the operating-system and memory description, file copy
// and deletion by mask, the sign function, and the folder helpers.
#pragma once

#include <QString>

// The operating-system text and the free and total memory and swap, in KB.
void InfoSistema(QString& os, double& memLivre, double& memTotal, double& swapTotal, double& swapLivre);
// Copies a file in 8192-byte blocks and gives the copy the source's
// permissions and modification time. Raises on an I/O error.
void CopiaArquivo(const QString& origem, const QString& destino);
// Deletes every file (hidden and read-only too, never a folder) whose name
// matches the mask's name part in the mask's folder. Failures are ignored.
void ApagaArquivos(const QString& mask);
// x/|x|, 0 for 0.
double Sinal(double x);

// The folder exists (a link is followed).
bool DirExists(const QString& dir);
// Creates the folder with all missing parents; true when it exists afterwards.
bool ForceDirs(const QString& dir);
