// Bringing an outside file (a base map, a level file) into the study's
// folder tree before a map uses it.
#pragma once

#include <QString>

class QWidget;
class TFileDialogZv;

// Runs `dialogo` in the study's sub-folder `subDiretorio`; false when it was
// cancelled. A file chosen elsewhere is copied into that folder (the user
// chooses whether a file of that name there is replaced or used as it is);
// afterwards the dialog's file name is the file inside the study.
bool CopiaArquivoParaProjeto(TFileDialogZv& dialogo, const QString& subDiretorio, QWidget* janela = nullptr);
