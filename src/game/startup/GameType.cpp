/*
 * Works out which product is running and picks its advertising key and store page. Outside the
 * editor the application id is compared with the configured ones on first use, and the result is
 * kept in _curType. In the editor the component's own setting decides.
 */
#include "game/startup/GameType.h"

#include "engine/platform/Process.h"
#include "engine/scene/EnumNames.h"
#include "game/startup/Configuration.h"
#include "game/startup/Platform.h"
#include "game/startup/services/Analitics.h"

namespace kestro {
namespace {

using Type = GameType::Type;

// An id that matches neither product is logged and reported, then treated as the main product, so
// the result is never Unknow.
Type Identify() {
  const std::string& id = device::Get().application_id;
  if (id == Configuration::Get().main_product.application_id) return Type::Kestro2_Tolv;
  if (id == Configuration::Get().sister_product.application_id) return Type::Kestro_Yardsprint;
  LogWarning("Unknow Bundle ID: {}", id);
  Analitics::SendEvent("Fails", "UnknowId", id);
  return Type::Kestro2_Tolv;
}

const Configuration::Product& CurrentProduct() {
  const Configuration& configuration = Configuration::Get();
  // Unknow also lands on the main product.
  return GameType::curType() == Type::Kestro_Yardsprint ? configuration.sister_product : configuration.main_product;
}

std::string StorePage() {
  if (Platform::isAndroid()) return CurrentProduct().android_store_page;
  if (Platform::isOS()) return Configuration::Get().main_product.iphone_store_page;
  // On a computer only the main product has a page, and only under Steam or in the editor;
  // otherwise the result is empty and nothing is opened.
  const bool in_pc_store = (Platform::isSteam() || Platform::isEditor()) && GameType::curType() == Type::Kestro2_Tolv;
  return in_pc_store ? CurrentProduct().pc_store_page : "";
}

}  // namespace

Type GameType::curType() {
  // In the editor the type stays Unknow until WhenEnabled has run, so code that asks earlier must
  // cope with that.
  if (_curType == Type::Unknow && !Platform::isEditor()) _curType = Identify();
  return _curType;
}

std::string GameType::AdsAppKey() {
  // Since Identify always settles on a product, this can only happen in the editor.
  if (curType() == Type::Unknow) {
    LogError("Fail to GetAdsKey, because unknow AppID: {}", EnumName(curType()));
    return {};
  }
  if (Platform::isAndroid()) return CurrentProduct().android_ads_key;
  return Platform::isOS() ? CurrentProduct().iphone_ads_key : "";
}

void GameType::openApplicationWebSite() {
  if (const std::string page = StorePage(); !page.empty()) process::OpenAddress(page);
}

void GameType::WhenEnabled() {
  if (Platform::isEditor()) _curType = editorTestGameType;
}

}  // namespace kestro
