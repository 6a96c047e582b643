#pragma once

#include "ui/framework/panes/FullScreenDialog.h"
#include "ui/framework/panes/RowList.h"
#include "ui/wallet/transfer/SecondPassword.h"
#include "webservice/models/ExchangeModels.h"

class TabStrip;
class TopChangeCardCell;

/// One phone card of the exchange grid: its price in stars over its picture, its value below, and its operator
/// and value under the box.
class ItemUser5 : public Node {
public:
    static constexpr float kWidth = 156;
    static constexpr float kBoxHeight = 156;

    ItemUser5();

    /// `index` is the card's place in the grid, whose five columns are centred in `gridWidth`.
    void setInfoA(const std::string& title, const std::string& value, const std::string& caption,
                  const std::string& name, int index, float gridWidth);
    /// The picture of the operator that the card's name begins with.
    static const char* pictureOf(std::string_view name);

private:
    Layer* content_;
    Sprite* picture_;
    Label* title_;
    Label* value_;
    Label* caption_;
};

/// Stars, the account's second balance, bought with play: here they buy phone cards and gold, behind the
/// second-level password. It also shows the exchange guide and the latest exchanges of all players.
class DoiThuongDialog : public FullScreenDialog, public IDialogActionListener {
public:
    enum Tab { kCards = 1, kItems = 2, kStars = 3, kGuide = 4, kLatest = 5 };
    /// The confirmation of stars for gold carries this tag; that of a card none.
    static constexpr int kStarsQuestion = 2500;
    static constexpr float kCardCellWidth = 200;
    static constexpr float kCardCellHeight = 220;
    static constexpr int kColumns = 5;

    explicit DoiThuongDialog(int tag) : FullScreenDialog(tag, {.title = tr("doithuong_title")}) {}

    void onWebserviceSuccess(const std::string& api, WebReply* reply) override;
    void onDialogOK(int tag, int value, void* data) override;
    void onDialogCancel(int tag, int value, void* data) override;

    int currentTab() const { return tab_; }
    long long amount() const { return amount_; }
    double starBalance() const { return starBalance_; }

    /// The texts of a card's cell, from its description "price_operator_kind_value".
    struct CardTexts {
        std::string title, value, caption;
    };
    static CardTexts cardTexts(const std::string& description);
    /// The question before a card is bought.
    static std::string cardQuestion(const CardInfo& card);

protected:
    void setUp() override;

private:
    void addTabs(const Rect& panel);
    void addCards();
    void addStars();
    void addLatest();
    void showTab(int tab);
    void chooseCard(const CardInfo& card);
    void onAmountReturn();
    void exchangeStars();
    /// Writes the amount line; the amount is then what it says.
    void showAmountLine(long long amount);
    void showStarBalance(double stars);
    void openExchange(const CheckWallet& wallet);
    void askForOwnProfile() const;

    int tab_ = kCards;
    /// The exchange that was confirmed last; none until one is.
    std::optional<GuardedRequest> confirmed_;
    int selectedCard_ = 0;
    double starBalance_ = 0;
    long long amount_ = 0;

    Size area_;
    TabStrip* tabs_ = nullptr;
    Node* cardPanel_ = nullptr;
    Node* starPanel_ = nullptr;
    Node* guidePanel_ = nullptr;
    Node* latestPanel_ = nullptr;
    Label* balanceLine_ = nullptr;
    Sprite* balanceStar_ = nullptr;
    Label* amountLine_ = nullptr;
    Label* amountLabel_ = nullptr;
    EditBox* amountBox_ = nullptr;
    std::optional<RowList<CardInfo, ItemUser5>> cards_;
    std::optional<RowList<TopChangeCardInfo, TopChangeCardCell>> latest_;
};
