// The game's contract for level and room documents: the nodes, tags, animations and
// conventions the level scene and the rooms rely on. A level ("M7.json") needs Zub with
// its eight animations, the ring, the three walls, the orb box when it has power orbs, an
// exit for each portal entry and at least one jump marker; a sky room ("M7-2.json") needs
// Zub, the ring and an exit and base for each portal entry; a boss room ("M24-2.json")
// needs in addition the entrance marker, the bottom wall and a jump marker.
#pragma once

#include <string>
#include <vector>

#include "level/level.h"

namespace zubcheck {

enum class DocumentKind { Level, SkyRoom, BossRoom };

/// The kind a file name gives ("M7.json", "C24-2.json"); false for any other name.
bool classify(const std::string& fileName, DocumentKind& kind);

/// Every way a loaded document breaks the contract, in a stable order.
std::vector<eng::level::Problem> checkContract(eng::level::Level& root, DocumentKind kind);

}  // namespace zubcheck
