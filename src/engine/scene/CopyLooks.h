#pragma once

namespace engine {

class Node;

/// Gives a tree the placement, sorting, colours, sprites and texts of another of the same shape.
void CopyLooks(const Node& from, Node& to);

}  // namespace engine
