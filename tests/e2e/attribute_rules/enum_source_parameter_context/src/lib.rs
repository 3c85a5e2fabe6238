//! Choice.pick looks two levels up. From the parameter of type Menu it finds Menu.options and
//! passes; that pass is remembered, so Choice's own tree (where two levels up is nothing) does not
//! judge it again.

#[derive(KestrionAvroDecode)]
pub struct Choice {
    #[kestrion_enum_source("^^.options")]
    pub pick: u8,
}

#[derive(KestrionAvroDecode)]
pub struct Menu {
    pub options: Vec<String>,
    pub choice: Choice,
}

pub fn show(menu: Menu) {}
