#pragma once

#include <string>
#include <vector>

#include "engine/content/template.h"
#include "engine/ui/control.h"

namespace tarvelo::engine {

class Button;
class Label;

/// Shows one of its `options` in its `caption`, and on a click opens a list of all of them over the rest of its canvas.
/// The template `list` is a button that covers the canvas, with a layout under it; `option` is a button with a label.
class DropDown : public Control, public IClickListener {
public:
    DropDown() : Control(3) {}

    /// The player has picked another option.
    Event<int> Changed;

    void Describe(Fields& fields) override;

    int Index() const { return _index; }

    /// Held to the options. Does not raise `Changed`.
    void SetIndex(int index);

private:
    void OnCreate() override { SetIndex(_index); }
    void OnDisable() override { Close(); }
    void OnPointerClick(const Pointer& pointer) override;

    void Open();
    void Close();
    void Pick(int index);
    void PutBeside(RectTransform& panel) const;

    std::vector<std::string> _options;
    int _index = 0;
    Ref<Label> _caption;
    Template<Button> _list;
    Template<Button> _option;
    Ref<GameObject> _openList;
};

}  // namespace tarvelo::engine
