//! Fans
//!
//! Keeps the air moving.
//! [ owner ]
//! climate team

/// Fan
///
/// A ceiling fan.
/// [unit]
/// rpm
/// [unit]
/// revolutions per minute
/// [empty]
/// [ note ]
/// first
///
/// second
#[derive(KestrionAvroDecode)]
pub struct Fan {
    #[doc = "Speed\r\nHow fast it turns"]
    #[doc(hidden)]
    pub speed: u8,
    #[doc = r"Label\n  kept as written"]
    #[doc = "  [tip]  "]
    #[doc = "\tshort"]
    pub label: String,
    pub mode: Mode,
}

/// Mode
/// [icon]
/// fan
#[derive(KestrionAvroDecode)]
pub enum Mode {
    /// Low
    ///
    /// Quiet.
    /// [level]
    /// 1
    Low,
    /// High
    High = 5,
}

/// Start
///
/// Starts the fan.
/// [confirm]
/// yes
pub fn start(fan: Fan) {}
