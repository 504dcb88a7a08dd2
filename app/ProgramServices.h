// What the program body joins at start-up besides its window classes: the
// map-output windows' menu entries and animation manager, the mesh services
// those windows use, the model classes of the worker threads and the
// hydrodynamic model the transport models read.
#pragma once

class QWidget;

namespace corvane {

// The animation manager of program start, kept in `frmAnimador`.
QWidget* createAnimationManager();

// "TfrmFiltro::Mostra" and "TfrmResconstroiResultTemporais::ReconstroiModelo".
void registerOutputEntryPoints();

// The mesh form's loader and boundary list handed to the output windows;
// the hydrodynamic and generic-transport models registered for their
// threads; the transport models' hydrodynamic model read through THidro;
// the mesh form's editing through the mesh view.
void installModelServices();

} // namespace corvane
