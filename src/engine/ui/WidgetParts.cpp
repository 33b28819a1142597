/*
 * Attaches a widget component to an object, sets it up through its ordinary setters and returns it
 * for further changes.
 */
#include "engine/ui/WidgetParts.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace engine {

Sprite* AddSprite(Object* object, const std::string& atlas, const char* name, int w, int h, int depth) {
  auto* sprite = object->AddComponent<Sprite>();
  sprite->SetAtlas(atlas);
  sprite->SetSize(w, h);
  sprite->SetSpriteName(name);
  sprite->SetDepth(depth);
  return sprite;
}

// No text is set here; that is left to the caller, through the returned label.
Label* AddLabel(Object* parent, const char* name, const Vec3& at, int w, int h, int fontSize, const Color& color,
                int depth) {
  Object* object = Object::Create(name, parent);
  // Relative to the parent, in its local units.
  object->localPosition = at;
  auto* label = object->AddComponent<Label>();
  label->SetSize(w, h);
  label->SetFontSize(fontSize);
  label->SetColor(color);
  label->SetDepth(depth);
  return label;
}

}  // namespace engine
