//! Paths from the root, from the parent, with bracketed and quoted names, through named types
//! and a type that holds a list of itself.

#[derive(KestrionAvroDecode)]
pub struct Mode {
    pub label: String,
}

#[derive(KestrionAvroDecode)]
pub struct Modes {
    pub modes: Vec<Mode>,
    #[kestrion_enum_source("^.modes")]
    pub current: u8,
}

#[derive(KestrionAvroDecode)]
pub struct Settings {
    pub settings: Modes,
    #[kestrion_enum_source("$.settings.modes")]
    pub from_root: u16,
    #[kestrion_enum_source("^[\"settings\"]['modes']")]
    pub quoted: u32,
    #[kestrion_enum_source("^[ settings ].modes")]
    pub bracketed: Option<u64>,
    #[kestrion_enum_source("  ^.list_1  ")]
    pub spaced: u8,
    pub list_1: Vec<u16>,
}

#[derive(KestrionAvroDecode)]
pub struct Tree {
    pub children: Vec<Tree>,
    #[kestrion_enum_source("^.children")]
    pub selected: u8,
}
