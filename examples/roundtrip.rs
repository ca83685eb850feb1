//! Writes an order as JSON, reads it back, and shows the error for a bad document.

use std::collections::BTreeMap;
use vorlo::json;
use vorlo_derive::{Deserialize, Serialize};

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorlo(rename_all = "camelCase")]
struct Order<'a> {
    order_id: OrderId,
    /// Borrowed from the JSON text when read.
    customer: &'a str,
    lines: Vec<Line>,
    payment: Payment,
    #[vorlo(default, skip_serializing_if = "Option::is_none")]
    gift_note: Option<String>,
    /// Takes the keys that no other field has.
    #[vorlo(flatten)]
    labels: BTreeMap<String, String>,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorlo(transparent)]
struct OrderId(u64);

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorlo(deny_unknown_fields)]
struct Line {
    product: String,
    #[vorlo(alias = "qty")]
    quantity: u32,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[vorlo(tag = "method", rename_all = "snake_case")]
enum Payment {
    CashOnDelivery,
    BankTransfer { iban: String },
}

fn main() -> Result<(), vorlo::Error> {
    let order = Order {
        order_id: OrderId(1042),
        customer: "Zoë",
        lines: vec![Line {
            product: "teapot".into(),
            quantity: 2,
        }],
        payment: Payment::BankTransfer {
            iban: "XX00 1234".into(),
        },
        gift_note: None,
        labels: BTreeMap::from([("channel".into(), "web".into())]),
    };

    let text = json::to_string(&order)?;
    println!("written:   {text}");

    let read: Order = json::from_str(&text)?;
    println!("read back: {read:?}");
    assert_eq!(read, order);

    let bad = text.replace("bank_transfer", "barter");
    let error = json::from_str::<Order>(&bad).expect_err("there is no such method");
    println!("bad:       {bad}");
    println!("error:     {error}");
    Ok(())
}
