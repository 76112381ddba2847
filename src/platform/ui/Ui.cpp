/*
 * Forwards each static call to the current engine's interface system, which holds the names, the
 * fingers' states and the text scale. Nothing is kept here, so a call needs an engine whose
 * interface system already exists.
 */
#include "platform/ui/Ui.h"

#include <utility>

#include "platform/app/EngineParts.h"
#include "platform/ui/UiSystem.h"

namespace gf {

bool Ui::IsPointerOverElement(int fingerId) { return EngineParts::Current().ui->IsOver(fingerId); }
void Ui::RegisterControl(std::string name, Component& control) { EngineParts::Current().ui->Register(std::move(name), control); }
Component* Ui::FindControl(const std::string& name) { return EngineParts::Current().ui->Find(name); }
bool Ui::IsLateControl(const std::string& name) { return EngineParts::Current().ui->IsLate(name); }
void Ui::SetTextScale(float scale) { EngineParts::Current().ui->SetTextScale(scale); }
float Ui::TextScale() { return EngineParts::Current().ui->TextScale(); }

}  // namespace gf
