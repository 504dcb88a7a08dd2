// Removal of one element from the mesh view's arrays, shared by the editing
// tools and the close of an editing.
#pragma once

#include "quadtree.h"

namespace meshview {

// Removes live element `elemento` (1-based): a closed one leaves the spatial
// index (when given); it leaves the node list of each of its nodes (nine
// slots of a quadrilateral, six of a triangle, or its corners when it is not
// closed), and a node no other element uses gets `indRegiao` -1 unless it is
// a corner of the open element being built at the end of the list; the
// element gets `indRegiao` -1 and loses its selection; the array is shortened
// when it is the last element and not closed. `otimiza` is set. A removed or
// absent element is left alone (false). The caller records the undo entry.
// Raises "Não foi possível salvar a malha." when a slot refers past the node
// array, before anything is changed.
bool RemoveElemento(TNos& nos, TElementos& elementos, int elemento, TQuadTree* quadtree, bool& otimiza);

} // namespace meshview
