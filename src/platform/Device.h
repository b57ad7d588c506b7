#pragma once

// The kind of device the app runs on. A desktop window plays a phone unless told otherwise.
class Device final {
public:
    enum class Idiom { phone, pad };

    static Idiom idiom();
    static void setIdiom(Idiom idiom);
};
