// The 1D hydrodynamic window as the program registers it at start-up.
#pragma once

class QWidget;

// A new window, registered with the coupled windows of the hydrodynamic
// window for the relays of a coupled run.
QWidget* CriaJanelaKelvra1D();

// The main menu's "TfrmKelvra1D::Edita".
void RegistraEntradasKelvra1D();
