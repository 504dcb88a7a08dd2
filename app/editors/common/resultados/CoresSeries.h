// The series colour table of the graph outputs: 50 colours that the graphs
// of several windows give their series in turn.
#pragma once

// The colour (the integer the graph program takes) of the k-th series drawn
// (from 0); the table starts over after its 50th entry.
int CoresSeries(int k);
