#pragma once

#include <string>
#include <string_view>

// The program's own options, taken out of the arguments before the toolkit sees them.
namespace ui {

// Takes every "--name value" and "--name=value" out of argv (the other arguments keep their order,
// argv[argc] stays nullptr) and hands each value to `value`; a "--name" with nothing after it goes to
// `missing`. The options are handled in the order given, so the last one decides.
template <class Value, class Missing>
void TakeOption(int& argc, char** argv, std::string_view name, Value&& value, Missing&& missing) {
    const std::string withValue = std::string(name) + "=";
    int out = argc > 0 ? 1 : 0;
    for (int i = out; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == name) {
            if (i + 1 >= argc)
                missing();
            else
                value(std::string_view(argv[++i]));
        } else if (arg.substr(0, withValue.size()) == withValue) {
            value(arg.substr(withValue.size()));
        } else {
            argv[out++] = argv[i];
        }
    }
    argc = out;
    if (argv) argv[argc] = nullptr;
}

} // namespace ui
