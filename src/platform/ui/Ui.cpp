#include "platform/ui/Ui.h"

#include <utility>

#include "platform/app/Engine.h"

namespace gf {

bool Ui::IsPointerOverElement(int fingerId) { return Engine::Current().ui().IsOver(fingerId); }
void Ui::RegisterControl(std::string name, Component& control) { Engine::Current().ui().Register(std::move(name), control); }
Component* Ui::FindControl(const std::string& name) { return Engine::Current().ui().Find(name); }
bool Ui::IsLateControl(const std::string& name) { return Engine::Current().ui().IsLate(name); }
void Ui::SetTextScale(float scale) { Engine::Current().ui().SetTextScale(scale); }
float Ui::TextScale() { return Engine::Current().ui().TextScale(); }

}  // namespace gf
