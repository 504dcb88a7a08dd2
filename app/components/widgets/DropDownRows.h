// The rows a combo box's list drops down with. A style that pops the list up
// over the box (the platform's default here) shows every row whatever the
// box asks for; a box given its rows drops its list down below it instead,
// that many rows high, scrolling through the rest.
#pragma once

class QComboBox;

namespace corvane {

void setDropDownRows(QComboBox* combo, int rows);

} // namespace corvane
