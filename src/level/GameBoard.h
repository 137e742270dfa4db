#pragma once

#include <map>
#include <string>

#include "frame/Board.h"

namespace level {

class GameBoard : public frame::Board {
public:
    void OnEnableBoard(bool, float) override { IsEnable = true; }
    float OnDisableBoard(bool) override {
        IsEnable = false;
        return 0;
    }
};

}  // namespace level
