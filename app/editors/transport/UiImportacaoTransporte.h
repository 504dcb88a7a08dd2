// The program's side of the transport editor's imports: the window's own
// questions and error boxes, the program log, and a wait window whose Cancel
// rolls the import back.
#pragma once

#include "TextImport.h"

#include <functional>

class TADOConnectionZV;
class TJanelaModelo;

TImportacaoUi UiImportacaoTransporte(TJanelaModelo& janela);

// Raises corvane::EAbort when the user cancelled the wait window.
void ConfereCancelamento(const TImportacaoUi& ui);

// Copies rows of the hydrodynamic model into the transport model's tables:
// `corpo` in the one import transaction on `db`, the wait window closed
// before any message; a failure (other than a Cancel, which ends silently)
// is shown as "Não foi possível fazer a importação." unless the base is held
// or read only. Whether the rows were committed.
bool CopiaEmTransacao(TADOConnectionZV& db, const TImportacaoUi& ui, const std::function<void()>& corpo);
