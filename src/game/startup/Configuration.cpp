/*
 * Loads the server addresses and product details from an XML file into one object that lives as
 * long as the process.
 */
#include "game/startup/Configuration.h"

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Xml.h"
#include "game/core/help/nHelpXml.h"

namespace kestro {
namespace {

constexpr std::string_view kFile = "Configuration.xml";

Configuration::Product ReadProduct(const XmlElement& element) {
  const auto text = [&](std::string_view key) { return nHelp::GetString(element, key); };
  return {text("id"),
          text("android_ads_key"),
          text("iphone_ads_key"),
          text("pc_store_page"),
          text("android_store_page"),
          text("iphone_store_page")};
}

Configuration Read() {
  Configuration configuration;
  // The structure is filled in place, so if reading stops halfway, the fields set before that keep
  // their values and the rest stay empty.
  Guarded(kFile, [&] {
    XmlDocument document = XmlDocument::Parse(files::ReadDataText(kFile).value_or(""));
    XmlElement& root = nHelp::Get(document, "configuration");
    const XmlElement& servers = nHelp::Get(root, "servers");
    configuration.game_server = nHelp::GetString(servers, "game");
    // Every child of the servers element counts as a master server, whatever its tag.
    for (const XmlElement& master : servers.Children()) {
      configuration.master_servers.push_back(nHelp::GetString(master, "address"));
    }
    configuration.main_product = ReadProduct(nHelp::Get(root, "main"));
    configuration.sister_product = ReadProduct(nHelp::Get(root, "sister"));
  });
  return configuration;
}

}  // namespace

Configuration& Configuration::Get() {
  // A local static is initialised once, even when several threads arrive together. Callers share
  // this one object, so a change made through the reference is seen by all.
  static Configuration configuration = Read();
  return configuration;
}

}  // namespace kestro
