#[derive(KestrionAvroDecode)]
#[kestrion_foreign_type("acme-tools :: Schedule")]
#[kestrion::kestrion_read_only]
pub struct Schedule {
    #[kestrion_date_only]
    #[kestrion_default(20240229)]
    pub day: u32,
    /// Slots
    /// #[kestrion_size(max = 4)]
    /// ----
    /// Slot
    /// #[kestrion_enum(a, b)]
    /// #[kestrion_number(min = 1, step = 2)]
    pub slots: Vec<u16>,
    #[kestrion_hidden = true]
    #[r#kestrion_unordered]
    #[kestrion_number(max = 1000)]
    pub limit: Option<u8>,
}
