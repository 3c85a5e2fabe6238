#[derive(KestrionAvroDecode)]
pub struct Calendar {
    #[kestrion_date_only]
    #[kestrion_time_interval]
    pub day: u32,
}
