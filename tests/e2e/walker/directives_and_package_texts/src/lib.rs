#![no_std]
//! #[kestrion_types_only]
//! #[kestrion_default_locale("de-CH")]
//! Heating
//!
//! Controls the heating of a house.
//! [vendor]
//! Example Ltd

/// Room
#[derive(KestrionAvroDecode)]
pub struct Room {
    pub name: String,
}
