#[derive(KestrionAvroDecode)]
pub struct S {
    #[kestrion_date_only]
    /// #[kestrion_date_only]
    pub day: u32,
}
