// The main window's small data commands without their dialogs: the unit of
// the stored tidal phases, the orphan result folders, and the transport
// angles, reached through the models layer.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Converts every stored tidal phase to the chosen unit (0 radians, 1
// degrees) and records the choice in the code table, in one transaction;
// the data module's TipoFase follows after the commit. Nothing is written
// when the choice equals the current unit; returns whether anything was.
bool MudaUnidadeFase(int escolha);

// The result folders (as found on disk) under "Resultados" of every study
// that has a model, which no model of the database names (compared without
// regard to case).
QStringList diretoriosResultadoObsoletos();

// Asks about each orphan folder (confirm), deletes the plain files of those
// confirmed and removes them; returns the number actually removed. A folder
// that still holds sub-folders stays and is not counted.
int removeDiretoriosObsoletos(const std::function<bool(const QString&)>& confirm);
// The closing message of the removal for a count.
QString mensagemDiretoriosRemovidos(int count);

// The hydrodynamic model's recomputation of the boundary angles that the
// transport models take; the models layer registers it at start-up.
using CalculaAngulosFn = std::function<void(QWidget* janela, int mdhid)>;
void setCalculaAngulosParaModTransporte(CalculaAngulosFn fn);
// Runs the registered routine; false when none is registered.
bool CalculaAngulosParaModTransporte(QWidget* janela, int mdhid);
