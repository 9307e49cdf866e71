#pragma once

#include <string>
#include <vector>

namespace kestro {

/// The hosts and the products' details, from "Configuration.xml" of the data folder.
struct Configuration {
  /// An empty key or page is one that the product does not have.
  struct Product {
    std::string application_id;
    std::string android_ads_key, iphone_ads_key;
    std::string pc_store_page, android_store_page, iphone_store_page;
  };

  std::string game_server;                  ///< A host name.
  std::vector<std::string> master_servers;  ///< IPv4 addresses.
  Product main_product, sister_product;

  /// Read on first use. A file that cannot be read is logged, and names nothing.
  static Configuration& Get();
};

}  // namespace kestro
