#pragma once

#include "engine/controls/Button.h"
#include "engine/text/Text.h"
#include "frame/Vocabulary.h"

// Small components that fill a text by themselves. Each takes the text of its own node unless told otherwise.
namespace frame {

/// Fields: `textId`, `isUpper`, `text`.
class StringGetter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { LoadText(); }

    int TextId() const { return _textId; }
    void LoadText();

private:
    int _textId = 0;
    bool _isUpper = false;
    Ref<Text> _text;
};

/// Shows whatever the developer tools have to say. Field: `label`.
class InfoLabel : public Component {
public:
    void Describe(Fields& fields) override;

    void SetText(std::string value) { _label->SetText(std::move(value)); }

protected:
    Ref<Text> _label;
};

class VersionGameLabel final : public InfoLabel {
public:
    void OnCreate() override { SetVersion(); }
    void SetVersion();
};

/// Shows the device's id; its `button` copies it.
class DeviceID final : public InfoLabel {
public:
    static std::string Id();

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void CopyIdInBuffer();

private:
    Ref<Button> _button;
};

class FpsCounter final : public InfoLabel {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    float _hudRefreshRate = 1;
    float _timer = 0;
};

/// Lets a header grow with its text up to `maxWidth`, and shrinks the text from there on.
/// Fields: `headerRectTransform`, `text`, `maxWidth`.
class HeaderLimiter final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnRectChanged() override;

private:
    Ref<Node> _headerRectTransform;
    Ref<Text> _text;
    float _maxWidth = 0;
};

}  // namespace frame
