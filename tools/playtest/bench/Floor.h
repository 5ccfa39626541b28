#pragma once

namespace gf {

// What the machine needs for a bare SDL loop that opens the game's window and draws a backdrop and 150 sprites.
struct Floor {
    double startMs, frameMs, residentMb;

    // In child processes, so that this one is as cold afterwards as it was before: the median of several.
    static Floor Measure();
};

// Waits until the frame just presented has really been drawn. Without a display nothing else does.
void FinishDrawing();

}  // namespace gf
