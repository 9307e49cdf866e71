#pragma once

namespace kestro {

class Painter;

namespace gui {

/// Runs every `GuiPass` and keeps what they show until the next run.
void RecordPass();
void PaintRecorded(Painter& painter);

}  // namespace gui
}  // namespace kestro
