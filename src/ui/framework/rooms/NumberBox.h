#pragma once

#include "ui/framework/Ui.h"

/// An edit box for a whole number, which hands what was typed over a moment after the edit has ended.
class NumberBox : public EditBox {
public:
    /// Nothing for a text that is not all digits.
    using Handler = std::function<void(std::optional<long long> typed)>;

    NumberBox(Size size, Picture background, Handler onTyped)
        : EditBox(size, std::move(background)), onTyped_(std::move(onTyped))
    {}

    /// Hands an edit over now, for a click that comes before that moment has passed.
    void flush();

protected:
    void setUp() override;

private:
    void handOver();

    Handler onTyped_;
};
