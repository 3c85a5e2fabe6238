/// Thermostat
///
/// Keeps a room warm.
///
/// Second paragraph.
/// @internal note that is left out
/// [unit]
/// celsius
/// [note]
/// line one
/// line two
#[derive(KestrionAvroDecode)]
pub struct Thermostat {
    /**
     * Target
     *
     * The temperature to reach
     * ** stars stay
     */
    pub target: f32,
    /// Schedule
    ///
    /// Hours of the day
    /// ----
    /// Hour
    /// #[kestrion_number(max = 23)]
    /// [unit]
    /// h
    pub schedule: Vec<u16>,
    /// Raw bytes
    /// ----
    /// ignored for a byte list
    pub raw: Vec<u8>,
    ///
    ///
    /// Late title
    pub late: bool,
    /// [a[b]
    /// []
    pub odd: bool,
}
