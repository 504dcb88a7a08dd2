// The 1D transport window as the program registers it at start-up.
#pragma once

class QWidget;

QWidget* CriaJanelaTransporte1D();

// The main menu's "TfrmModTransporte1D::Edita", the kind as its mode.
void RegistraEntradasTransporte1D();
