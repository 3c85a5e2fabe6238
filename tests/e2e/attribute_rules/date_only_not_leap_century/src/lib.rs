#[derive(KestrionAvroDecode)]
pub struct Calendar {
    #[kestrion_date_only]
    #[kestrion_default(19000229)]
    pub day: u32,
}
