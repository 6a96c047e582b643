#pragma once

#include "ui/framework/panes/DropDown.h"
#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/wallet/topup/TopUpRules.h"

namespace Z708::Core {
class PriceItem;
class ProductInfo;
class SyntaxInfo;
} // namespace Z708::Core

class TabStrip;

/// The top-up: a phone card, a store product, the exchange rate and the history of the player's top-ups. The server
/// credits the gold; the dialog sends the request, shows the server's message and the new gold.
///
/// It also holds the top-up by SMS syntax and by one-time code, which none of its tabs shows yet.
class NapGold : public FullScreenDialog {
public:
    /// The tab numbers, as `_indexTab1` holds them.
    enum Tab { kCard = 1, kSms = 2, kStore = 4, kRate = 5, kHistory = 6 };
    static constexpr int kStoreGridTag = 222;
    static constexpr int kSmsGridTag = 111;
    static constexpr int kSerialTag = 1111;
    static constexpr int kCodeTag = 2222;
    /// The web views of the two pages.
    static constexpr int kRatePageTag = 1111;
    static constexpr int kHistoryPageTag = 2222;

    /// The tab shown, shared by every opening of the dialog.
    static int _indexTab1;
    /// The carrier chosen on the SMS grid, shared likewise.
    static int _indexSMS;

    explicit NapGold(int tag);

    /// Shows the tab of that number; any other number does nothing.
    void changeTab(int number);
    /// The top-up button of the phone-card tab.
    void touchBtnNap();
    /// A network's check box (100 to 104), or a carrier's of the SMS grid (97 to 99).
    void btnCheckBoxClick(int tag);

    /// Asks for a one-time code for the phone and the price chosen.
    void onbtnOTP();
    /// Sends the one-time code that was typed.
    void onbtnNapGold();
    /// A price was chosen in the drop-down of the one-time codes.
    void onSelectRateBet(long long fee, long long gold);
    /// A cell of the SMS grid was touched.
    void smsCellTouched(int index);
    /// The drop-down of the one-time-code prices, which tells this dialog of the price chosen.
    DropDown* makeRateMenu(Size size, const std::vector<PriceItem>& prices);

    const std::string& providerCode() const { return providerCode_; }
    int smsIndex() const { return smsIndex_; }
    const std::string& otpAmount() const { return otpAmount_; }

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;

protected:
    void setUp() override;

private:
    struct Provider {
        int tag;
        CheckBox* box;
    };

    void initTheCao();
    void initInApp();
    void addProvider(Node& layer, int tag, Picture icon, Vec2 iconAt, Vec2 iconAnchor);
    void chooseTab(int number);
    Node* pageArea(int number) const;
    void showPage(int number, const std::string& url);
    void updateList();
    void fillProduct(TableCell& cell, int index) const;
    const std::vector<SyntaxInfo>& carrierList() const;

    TabStrip* tabs_ = nullptr;
    std::map<int, Node*> layers_;
    Label* goldLabel_ = nullptr;
    EditBox* serialBox_ = nullptr;
    EditBox* codeBox_ = nullptr;
    std::vector<Provider> providers_;
    TableView* storeGrid_ = nullptr;
    Node* ratePage_ = nullptr;
    Node* historyPage_ = nullptr;

    bool cardTabsOff_ = false;
    bool storeOff_ = false;
    std::string providerCode_ = "0";
    std::vector<ProductInfo> products_;
    std::string pageUrl_;

    // The SMS syntaxes and the one-time codes.
    int smsIndex_ = 0;
    std::vector<SyntaxInfo> syntaxes_;
    topup::CarrierLists carriers_;
    std::string otpAmount_;
    std::string requestCode_;
    EditBox* phoneBox_ = nullptr;
    EditBox* otpBox_ = nullptr;
    Label* priceLabel_ = nullptr;
    TableView* smsGrid_ = nullptr;
};
