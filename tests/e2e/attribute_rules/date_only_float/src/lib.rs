#[derive(KestrionAvroDecode)]
pub struct Calendar {
    #[kestrion_date_only]
    pub day: f64,
}
