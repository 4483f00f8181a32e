#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/GlobalU.h"
#include "platform/forms/Form.h"

// The start-up both programs share: their forms are created once, in a fixed order, and live until
// the end; closing the start window ends the program.
namespace ProgrammU {

// Ends the program: the help viewer closes and the event loop returns.
void Beenden();

// A start window whose closing ends the program.
template <class T> class TSchliesstProgramm : public T {
  public:
    void FormDeactivate() override {
        T::FormDeactivate();
        Beenden();
    }
};

// The forms of a program in the order they were created; each one's global pointer is remembered.
class TFormulare {
  public:
    bool Leer() const { return formulare_.empty(); }
    // Every form, in the order they were created.
    std::vector<ui::Form*> Alle() const {
        std::vector<ui::Form*> alle;
        for (const auto& f : formulare_) alle.push_back(f.get());
        return alle;
    }

    // Creates a form and sets its global pointer.
    template <class T> void Erzeuge(T*& global) { Aufnehmen(std::make_unique<T>(), global); }
    // Creates the start window, whose closing ends the program.
    template <class T> void ErzeugeStartfenster(T*& global) {
        Aufnehmen(std::make_unique<TSchliesstProgramm<T>>(), global);
    }
    // Frees the forms in the reverse order, then sets every global pointer back to nullptr.
    void Freigeben();

  private:
    template <class T, class U> void Aufnehmen(std::unique_ptr<U> f, T*& global) {
        global = f.get();
        formulare_.push_back(std::move(f));
        ruecksetzer_.push_back([&global] { global = nullptr; });
    }
    std::vector<std::unique_ptr<ui::Form>> formulare_;
    std::vector<std::function<void()>> ruecksetzer_;
};

// What tells the programs apart at start-up.
struct TProgrammstart {
    GlobalU::TProgramm Programm;
    QString Titel;      // application title, the task-bar text
    QString Hilfedatei; // beside the program
    QString Symbol;     // window icon
    std::function<void()> ErzeugeFormulare;
    std::function<void()> FreigebenFormulare;
    std::function<ui::Form*()> Startfenster;
};

// The toolkit's own scale factor, QT_SCALE_FACTOR, as a zoom in percent: a number from 1 to 3 (the
// range of --zoom) gives its percent; anything else (0, 1e9, nan, inf, text) gives none and the German
// line that says so in *warnung, and the program starts unzoomed.
std::optional<int> SkalierungAusUmgebung(const char* wert, std::string* warnung);

// The whole program: "--help" and "--version" answered on the terminal; no graphical desktop ends it
// with a German line and status 1; the zoom from "--zoom", ZINKEL_ZOOM or QT_SCALE_FACTOR and the
// Startzahl from "--startzahl" (a bad option ends it with status 2); initialise, create the windows,
// show the start window, run until it closes, free the windows.
int Run(int argc, char** argv, const TProgrammstart& p);

} // namespace ProgrammU
