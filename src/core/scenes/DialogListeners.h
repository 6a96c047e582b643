#pragma once

/// `tag` tells which dialog or question was answered; `value` and `data` are that dialog's own, else 0 and null.
class IDialogActionListener {
public:
    virtual void onDialogCancel(int tag, int value, void* data) = 0;
    virtual void onDialogOK(int tag, int value, void* data) = 0;

protected:
    ~IDialogActionListener() = default;
};

class IDialogCloseListener {
public:
    virtual void onDialogClosed(int tag, int value, void* data) = 0;

protected:
    ~IDialogCloseListener() = default;
};
