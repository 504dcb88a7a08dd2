// The 1D transport window as the program registers it at start-up.
#pragma once

class QWidget;

QWidget* CriaJanelaTransporte1D();

// The main menu's "TfrmModTransporte1D::Edita", the kind as its mode, and
// the copy of the coupled 1D models' results for the 2DH transport window.
void RegistraEntradasTransporte1D();
